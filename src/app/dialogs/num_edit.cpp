// Digits-only numeric edit.
#include "app/dialogs/num_edit.h"

#include <QRegularExpressionValidator>

namespace orvane {

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
  // Allows zero to three ASCII digits and nothing else, so there is no sign or decimal point;
  // empty text also passes.
  setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), this));
  setMaxLength(3);
  setAlignment(Qt::AlignRight);
}

}  // namespace orvane
