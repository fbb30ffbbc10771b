#pragma once
// Draws the channel grid's cells with grid lines two pixels wide, as the grid has them;
// Qt's own grid lines are one pixel.

#include <QColor>
#include <QStyledItemDelegate>

class TRasterLijnen : public QStyledItemDelegate {
    Q_OBJECT
public:
    TRasterLijnen(const QColor& kleur, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    static constexpr int kBreedte = 2;

private:
    QColor kleur_;
};
