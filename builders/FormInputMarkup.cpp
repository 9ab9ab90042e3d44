/*
 * Turns a FormInput into the markup for its kind. The identity attributes are built once and
 * follow the tag name in every kind. The INPUT kinds go through the input helper, while Button,
 * Listbox and Textbox write their own elements.
 */
#include "builders/FormInputMarkup.h"

#include "editor/DialogSupport.h"

QString FormInputMarkup(const FormInput& in)
{
    const QString identity = Attr("NAME", in.name) + Attr("ID", in.id) + Attr("CLASS", in.cls) +
                             Attr("TITLE", in.title);
    auto input = [&](const char* type) {
        return QStringLiteral("<INPUT TYPE=\"%1\"").arg(QLatin1String(type)) + identity;
    };
    switch (in.kind) {
    case FormInputKind::Button:
        // Button is the only kind whose label becomes element content. Reset and Submit put the
        // same field into VALUE instead.
        return "<BUTTON" + identity + ">" + in.buttonLabel + "</BUTTON>";
    case FormInputKind::Checkbox:
        return input("CHECKBOX") + Attr("VALUE", in.checkboxValue) + (in.checked ? " CHECKED" : "") + ">";
    case FormInputKind::Hidden:
        return input("HIDDEN") + Attr("VALUE", in.hiddenValue) + ">";
    case FormInputKind::Image:
        return input("IMAGE") + Attr("ALIGN", in.imageAlign) + Attr("SRC", in.imageSource) + ">";
    case FormInputKind::Listbox: {
        // Each OPTION gets its own CR LF line and a directly quoted VALUE. A two-row list
        // therefore takes four lines, from SELECT to its end tag.
        QString out = "<SELECT" + identity + Attr("SIZE", in.listSize) + (in.multiple ? " MULTIPLE" : "") + ">" + CRLF;
        for (const FormOption& o : in.options)
            out += "<OPTION VALUE=\"" + o.value + "\">" + o.text + CRLF;
        return out + "</SELECT>" + CRLF;
    }
    case FormInputKind::Password:
    case FormInputKind::Text:
        return input(in.kind == FormInputKind::Password ? "PASSWORD" : "TEXT") + Attr("SIZE", in.width) +
               Attr("MAXLENGTH", in.maxLength) + Attr("VALUE", in.fieldValue) + ">";
    case FormInputKind::Radio:
        return input("RADIO") + Attr("VALUE", in.radioValue) + ">" + in.radioText + CRLF;
    case FormInputKind::Reset:
        return input("RESET") + Attr("VALUE", in.buttonLabel) + ">";
    case FormInputKind::Submit:
        return input("SUBMIT") + Attr("VALUE", in.buttonLabel) + ">";
    case FormInputKind::Textbox:
        return "<TEXTAREA" + identity + Attr("COLS", in.cols) + Attr("ROWS", in.rows) + ">" + in.areaText +
               "</TEXTAREA>";
    }
    // Reached only for a kind value outside the listed enumerators.
    return QString();
}
