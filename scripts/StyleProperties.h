#pragma once
// The 62 CSS properties the style sheet editor offers: their names (in output order), the
// category page each stands on and the suggestions of its box.
#include <QString>
#include <QStringList>

#include <array>

inline constexpr int kStylePropertyCount = 62;
inline constexpr int kStyleCategoryCount = 6;

// One value per property, by index; an empty text leaves the property out.
using StyleValues = std::array<QString, kStylePropertyCount>;

// "font-family" .. "cursor", by property index.
const QStringList& StylePropertyNames();
// The captions of the category chooser, by page.
const QStringList& StyleCategoryNames();
// The page a property stands on (cursor, written last, stands on the layout page).
int StylePropertyPage(int property);
// The suggestions of a property's box, in list order.
QStringList StyleSuggestions(int property);
