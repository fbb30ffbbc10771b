#pragma once
// The desktop's own widget style with one change: the button of a drop-down list is narrow,
// so that a list as narrow as a grid column still shows its whole entry.

#include <QProxyStyle>

class TStijl : public QProxyStyle {
    Q_OBJECT
public:
    // Width of a drop-down list's button, its arrow included.
    static constexpr int kPijlBreedte = 12;

    // Takes over basis, the style it changes; without one, the desktop's default style.
    explicit TStijl(QStyle* basis = nullptr) : QProxyStyle(basis) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl deel,
                         const QWidget* widget) const override;
};
