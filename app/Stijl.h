#pragma once
// The desktop's own widget style with two changes: the button of a drop-down list is narrow,
// so that a list as narrow as a grid column still shows its whole entry; and the arrow a menu
// bar shows when its entries do not fit is read as the PNG it is (TUiterlijk::LeesPng), since
// the main window's menu bar asks for it when it is made.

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
    QIcon standardIcon(StandardPixmap soort, const QStyleOption* option,
                       const QWidget* widget) const override;
};
