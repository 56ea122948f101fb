// Geometry of the description window: the vertical places of its rows, fitted to the measured
// heights of its two text blocks.
#pragma once

namespace tesmira {

// Design places within the client area that the layout builds on.
constexpr int kDescriptionWidth = 435;
constexpr int kDescriptionTextTop = 54;        // the period's text
constexpr int kDescriptionDayTitleHeight = 15; // the day's title
constexpr int kDescriptionLineHeight = 8;      // the line above the action

struct DescriptionLayout {
    int dayTitleTop = 0;
    int dayTextTop = 0;
    int lineTop = 0;
    int actionTop = 0;
    int actionHeight = 0;
    int clientHeight = 0; // the client area ends at the bottom of the action
};

// Layout of mode 0, 1, 2 or the summary (-1) with the heights of the period's and the day's texts
// as they wrap at the block width. The day's text height is not read in mode 2 and the summary,
// where it is hidden.
DescriptionLayout LayOutDescription(int mode, int periodTextHeight, int dayTextHeight);

} // namespace tesmira
