// Geometry of the description window: the vertical places of its rows, fitted to the measured
// heights of its two text blocks, and where it opens beside the clock.
#pragma once

namespace tesmira {

// Design places within the client area that the layout builds on.
constexpr int kDescriptionWidth = 435;
constexpr int kDescriptionTextTop = 54;       // tInt
constexpr int kDescriptionDayNameHeight = 15; // lbDayName
constexpr int kDescriptionLineHeight = 8;     // Line2

struct DescriptionLayout {
    int dayNameTop = 0; // lbDayName
    int intDayTop = 0;  // tIntDay
    int line2Top = 0;   // Line2
    int actionTop = 0;  // lbAction
    int actionHeight = 0;
    int clientHeight = 0; // the client area ends at the bottom of lbAction
};

// Layout of mode 0, 1, 2 or the summary (-1) with the heights of tInt and tIntDay as their texts
// wrap at the block width. tIntDay's height is not read in mode 2 and the summary, where it is
// hidden.
DescriptionLayout LayOutDescription(int mode, int intHeight, int intDayHeight);

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Where a hidden description window opens: its right edge on the clock's left edge, 30 pixels
// below the clock's top; on the clock's right when the left edge would fall off the screen; the top
// never above 0. `outerWidth` is the description window's width with its frame.
ScreenPoint DescriptionPlace(ScreenPoint clock, int clockWidth, int outerWidth);

} // namespace tesmira
