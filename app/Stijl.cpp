#include "Stijl.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleOption>

#include "Uiterlijk.h"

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

QIcon TStijl::standardIcon(StandardPixmap soort, const QStyleOption* option,
                           const QWidget* widget) const {
    if (soort == SP_ToolBarHorizontalExtensionButton ||
        soort == SP_ToolBarVerticalExtensionButton) {
        // Qt's own pictures of the arrow, in every size it has, for the reading direction.
        const bool gespiegeld =
            (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        const QString begin = QStringLiteral("toolbar-ext-%1-%2")
                                  .arg(soort == SP_ToolBarHorizontalExtensionButton ? 'h' : 'v')
                                  .arg(gespiegeld ? QStringLiteral("rtl-") : QString());
        QIcon icoon;
        // (Compared by hand: a name filter would bring in the regular-expression engine.)
        QDirIterator map(QStringLiteral(":/qt-project.org/styles/commonstyle/images"), QDir::Files);
        while (map.hasNext()) {
            const QString pad = map.next();
            const QString naam = map.fileName();
            // Without "rtl-" in the beginning, the mirrored pictures would match too.
            if (!naam.startsWith(begin) || !naam.endsWith(QStringLiteral(".png")) ||
                (!gespiegeld && naam.contains(QStringLiteral("-rtl-"))))
                continue;
            const QPixmap beeld = TUiterlijk::LeesPng(pad);
            if (!beeld.isNull()) icoon.addPixmap(beeld);
        }
        // A Qt without these pictures: its own way.
        if (!icoon.isNull()) return icoon;
    }
    return QProxyStyle::standardIcon(soort, option, widget);
}
