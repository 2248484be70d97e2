#pragma once

// The desktop palettes the windows are painted under: the style's own light
// one, and a dark one with light text on dark faces everywhere.

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>

#include <ostream>

namespace themes {

enum class Theme { Light, Dark };

inline const Theme kBoth[] = {Theme::Light, Theme::Dark};

inline void PrintTo(Theme theme, std::ostream* os) { *os << (theme == Theme::Dark ? "dark" : "light"); }

inline QPalette paletteOf(Theme theme)
{
    QPalette palette = QApplication::style()->standardPalette();
    if (theme == Theme::Light)
        return palette;
    const QColor face(0x35, 0x35, 0x35), base(0x2A, 0x2A, 0x2A), text(0xEE, 0xEE, 0xEE);
    for (auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, face);
    palette.setColor(QPalette::Base, base);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    return palette;
}

} // namespace themes
