#include "Stijl.h"

#include <QStyleOption>

QRect TStijl::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                             SubControl deel, const QWidget* widget) const {
    if (control == CC_ComboBox && (deel == SC_ComboBoxArrow || deel == SC_ComboBoxEditField)) {
        const QRect r = option->rect;
        // The text field starts one pixel inside the frame.
        constexpr int kRand = 2;
        const QRect vlak = deel == SC_ComboBoxArrow
                               ? QRect(r.right() - kPijlBreedte, r.top(), kPijlBreedte, r.height())
                               : QRect(r.left() + kRand, r.top() + 2,
                                       r.width() - kPijlBreedte - kRand - 1, r.height() - 4);
        return visualRect(option->direction, r, vlak);
    }
    return QProxyStyle::subControlRect(control, option, deel, widget);
}
