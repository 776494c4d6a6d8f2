/*
 * Lays the cells out row by row on one image, each with the picture at full size, a thumbnail
 * below it and the caption beside that.
 */
#include "sheet.h"

#include <QPainter>

namespace kivo {
namespace {

constexpr int GAP = 8;
constexpr int THUMBNAIL_SIDE = 40;
constexpr QColor PAGE(0x14, 0x18, 0x1D);
constexpr QColor CARD(0x36, 0x40, 0x4B);

} // namespace

QImage Sheet::draw() const {
    const QSize step(m_cellSide + GAP, m_cellSide + THUMBNAIL_SIDE + GAP);
    const int count = static_cast<int>(m_cells.size());
    // Rounds up, so a last row that is not full still counts: 23 cells in 11 columns give 33 / 11
    // = 3 rows.
    const int rows = (count + m_columns - 1) / m_columns;
    // Each step includes the gap after a cell; the extra one is the margin at the left and the
    // top.
    QImage sheet(m_columns * step.width() + GAP, rows * step.height() + GAP, QImage::Format_RGB32);
    sheet.fill(PAGE);

    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    painter.setFont(QFont("Lato", 9));
    for (int index = 0; index < count; ++index) {
        const auto& [caption, picture] = m_cells[index];
        // Translations add up, so each cell starts again from the origin. In 11 columns, index 12
        // is column 1 of row 1.
        painter.resetTransform();
        painter.translate(GAP + index % m_columns * step.width(), GAP + index / m_columns * step.height());
        painter.fillRect(QRect({}, cellSize()), CARD);
        painter.drawImage(0, 0, picture);
        painter.drawImage(0, m_cellSide, picture.scaledToWidth(THUMBNAIL_SIDE, Qt::SmoothTransformation));
        painter.drawText(QRect(THUMBNAIL_SIDE + GAP, m_cellSide, m_cellSide - THUMBNAIL_SIDE - GAP, THUMBNAIL_SIDE),
                         Qt::AlignVCenter | Qt::TextWrapAnywhere, caption);
    }
    return sheet;
}

} // namespace kivo
