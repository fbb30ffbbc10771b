/*
 * Each cell is painted by the standard delegate in a rectangle shrunk by kBreedte at the right and
 * bottom, and those two strips are then filled in the line colour, so neighbouring cells together
 * form lines kBreedte pixels wide.
 */
#include "RasterLijnen.h"

#include <QPainter>

TRasterLijnen::TRasterLijnen(const QColor& kleur, QObject* parent)
    : QStyledItemDelegate(parent), kleur_(kleur) {}

void TRasterLijnen::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    QStyleOptionViewItem cel(option);
    // For a cell at x 0 and 50 wide, the content keeps x 0-47, and the right strip starts at
    // right() 49 - 2 + 1 = 48, covering 48 and 49.
    cel.rect.adjust(0, 0, -kBreedte, -kBreedte);
    QStyledItemDelegate::paint(painter, cel, index);
    // The lines on the right and bottom edge of every cell make the grid.
    painter->fillRect(QRect(option.rect.right() - kBreedte + 1, option.rect.top(), kBreedte,
                            option.rect.height()),
                      kleur_);
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom() - kBreedte + 1,
                            option.rect.width(), kBreedte),
                      kleur_);
}
