/*
 * Builds the palette from fixed colours, general roles first and disabled-state overrides last,
 * and returns it by value without applying it to anything.
 */
#include "windows/widgets/dark_palette.h"

namespace tesmira {

QPalette DarkWindowPalette() {
    QPalette p;
    const QColor light(0xF2, 0xF4, 0xF8);
    const QColor dark(0x1E, 0x22, 0x2B);
    p.setColor(QPalette::Window, QColor(0x4C, 0x54, 0x65));
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Base, QColor(0xF7, 0xF8, 0xFA));
    p.setColor(QPalette::AlternateBase, QColor(0xEC, 0xEE, 0xF2));
    p.setColor(QPalette::Text, dark);
    p.setColor(QPalette::Button, QColor(0x61, 0x6A, 0x7E));
    p.setColor(QPalette::ButtonText, light);
    p.setColor(QPalette::Highlight, QColor(0xE2, 0xB0, 0x52));
    p.setColor(QPalette::HighlightedText, dark);
    p.setColor(QPalette::ToolTipBase, QColor(0xF7, 0xF8, 0xFA));
    p.setColor(QPalette::ToolTipText, dark);
    p.setColor(QPalette::Link, QColor(0xF6, 0xD4, 0x8A));
    // These five shades step from lightest to darkest around Button: the red parts run 0x9A, 0x76,
    // then Button's 0x61, then 0x45, 0x30, 0x1E. Keep that order, or raised and sunken edges lose
    // their relief.
    p.setColor(QPalette::Light, QColor(0x9A, 0xA2, 0xB3));
    p.setColor(QPalette::Midlight, QColor(0x76, 0x7F, 0x92));
    p.setColor(QPalette::Mid, QColor(0x45, 0x4C, 0x5B));
    p.setColor(QPalette::Dark, QColor(0x30, 0x36, 0x42));
    p.setColor(QPalette::Shadow, QColor(0x1E, 0x22, 0x2B));
    // The calls without a group set a role for every group, Disabled included, so these overrides
    // must follow them or be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xA4, 0xAB, 0xB9));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9A, 0xA2, 0xB3));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8E, 0x96, 0xA8));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xC9, 0xCE, 0xD7));
    return p;
}

} // namespace tesmira
