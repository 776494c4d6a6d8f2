#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace kivo {

// A grid of captioned pictures, each also shown at the size it has in a list.
class Sheet {
public:
    Sheet(int cellSide, int columns) : m_cellSide(cellSide), m_columns(columns) {}

    QSize cellSize() const { return {m_cellSide, m_cellSide}; }

    void add(const QString& caption, const QImage& picture) { m_cells.push_back({caption, picture}); }
    QImage draw() const;

private:
    struct Cell {
        QString caption;
        QImage picture;
    };

    int m_cellSide;
    int m_columns;
    std::vector<Cell> m_cells;
};

} // namespace kivo
