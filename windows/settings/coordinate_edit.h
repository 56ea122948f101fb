// A coordinate box. Its marks cannot be typed over, so taking the focus never selects the whole
// text: the caret goes to the start of the degrees and the first digit typed lands.
#pragma once

#include <QLineEdit>

namespace tesmira {

class CoordinateEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace tesmira
