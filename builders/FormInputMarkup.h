#pragma once
// The form element builder's markup: one form control of eleven kinds with its name, ID,
// class and title. The fields mirror the dialog's panels; kinds that share a panel share
// its fields.
#include <QList>
#include <QString>

enum class FormInputKind {
    Button, Checkbox, Hidden, Image, Listbox, Password, Radio, Reset, Submit, Text, Textbox
};

struct FormOption {
    QString text;   // shown in the list
    QString value;  // submitted; VALUE is written even when empty
};

struct FormInput {
    FormInputKind kind = FormInputKind::Button;
    QString name, id, cls, title;          // every kind

    QString checkboxValue;                 // Checkbox
    bool checked = false;
    QString hiddenValue;                   // Hidden
    QString imageAlign, imageSource;       // Image
    QString listSize = "1";                // Listbox
    bool multiple = false;
    QList<FormOption> options = {FormOption{}};
    QString radioText, radioValue;         // Radio
    QString buttonLabel;                   // Button (content), Reset and Submit (VALUE)
    QString width, maxLength, fieldValue;  // Password and Text
    QString cols, rows, areaText;          // Textbox; areaText keeps its CR LF line breaks
};

QString FormInputMarkup(const FormInput& input);
