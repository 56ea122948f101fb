// Information boxes for the user's own texts (task messages).
#pragma once

#include "core/services.h"

namespace tesmira {

class QtMessageBoxes : public MessageBoxes {
public:
    bool showInformation(const std::string& text) override;
};

} // namespace tesmira
