// Information boxes for the user's own texts (task messages).
#pragma once

#include "core/services.h"

namespace tesmira {

// The program's name as the captions of its boxes show it.
inline constexpr char kProgramCaption[] = "Тесмира";

class QtMessageBoxes : public MessageBoxes {
public:
    bool showInformation(const std::string& text) override;
};

} // namespace tesmira
