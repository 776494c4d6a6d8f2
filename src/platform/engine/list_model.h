#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <vector>

namespace kivo {

// The model behind every list. `Row` is a Q_GADGET, which a delegate receives as `required property var row`.
// A screen exposes it as `Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)`.
template <class Row>
class ListModel : public QAbstractListModel {
public:
    const std::vector<Row>& rows() const { return m_rows; }
    const Row& at(int index) const { return m_rows.at(static_cast<std::size_t>(index)); }

    // Rows that stay are changed in place, so a view keeps its delegates and its scroll position.
    void setRows(std::vector<Row> rows) {
        const int before = rowCount();
        const int after = static_cast<int>(rows.size());
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
        } else if (after > before) {
            beginInsertRows({}, before, after - 1);
        }
        m_rows = std::move(rows);
        if (after < before) {
            endRemoveRows();
        } else if (after > before) {
            endInsertRows();
        }
        if (const int kept = std::min(before, after); kept > 0) {
            emit dataChanged(index(0), index(kept - 1));
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int /*role*/) const override {
        return index.isValid() && index.row() < rowCount() ? QVariant::fromValue(at(index.row())) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

private:
    std::vector<Row> m_rows;
};

// A few gadgets inside a row or a card, as a `Repeater` takes them.
template <class Range>
QVariantList toVariantList(const Range& gadgets) {
    QVariantList list;
    for (const auto& gadget : gadgets) {
        list.append(QVariant::fromValue(gadget));
    }
    return list;
}

} // namespace kivo
