#pragma once
// The form builder's markup: a FORM element with two empty lines inside, between its begin
// and end comments, and the e-mail preset's action.
#include <QString>

struct FormFields {
    QString name, id, cls, title;
    QString action;  // the URL that processes the form
    QString method, target, enctype;
};

QString FormMarkup(const FormFields& form);

// The ACTION of the e-mail preset for an address, as typed.
QString MailFormAction(const QString& address);
