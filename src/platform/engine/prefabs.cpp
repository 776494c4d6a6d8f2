/*
 * Finds layouts in the resources by file name and makes instances of them. The first lookup of a
 * layout starts a component that is kept for the run; `load` then begins the item, gives it its
 * parent, lets the caller prepare it, and completes it last.
 */
#include "platform/engine/prefabs.h"

#include "platform/engine/per_run.h"
#include "platform/engine/stage.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>

#include <map>
#include <stdexcept>

namespace kivo {
namespace {

class Layouts {
public:
    Layouts() {
        for (QDirIterator files(":/qt/qml/Kivo", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            // Folders are not part of the key: of two files with one base name, the last visited
            // wins.
            m_layouts[file.baseName()].url = "qrc" + file.filePath();
        }
    }

    // The first component keeps the compiled layout alive; each instance needs one of its own while it is being made.
    QUrl urlOf(const QString& name) {
        const auto found = m_layouts.find(name);
        if (found == m_layouts.end()) {
            throw std::runtime_error("No layout is named " + name.toStdString());
        }
        Layout& layout = found->second;
        if (!layout.compiled) {
            layout.compiled = std::make_unique<QQmlComponent>(&Stage::get().engine(), layout.url);
        }
        return layout.url;
    }

private:
    struct Layout {
        QUrl url;
        std::unique_ptr<QQmlComponent> compiled;
    };

    std::map<QString, Layout> m_layouts;
};

} // namespace

QQuickItem* Prefabs::load(const QString& layout, QQuickItem* parent, const std::function<void(QQuickItem&)>& prepare) {
    QQmlEngine& engine = Stage::get().engine();
    QQmlComponent component(&engine, perRun<Layouts>().urlOf(layout));
    // `beginCreate` stops before the bindings are evaluated, which leaves `prepare` room to set
    // values they read.
    auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext())) : nullptr;
    if (item == nullptr) {
        throw std::runtime_error(component.errorString().toStdString());
    }
    // Runs on the way out even when `prepare` throws, as a begun creation has to be completed.
    const auto complete = qScopeGuard([&] { component.completeCreate(); });
    // The first parent owns the item, the second places it in the scene.
    item->setParent(parent);
    item->setParentItem(parent);
    if (prepare) {
        prepare(*item);
    }
    return item;
}

} // namespace kivo
