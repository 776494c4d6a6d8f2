#pragma once

#include "matchday/field/field_diagram.h"
#include "shell/screen/scene_base_behavior.h"

namespace kivo {

// Sets one of the career's fields against each of the two batters, and edits those fields.
class FieldingTacticsScene : public kivo::SceneBaseBehavior, public BackButtonInterface {
    Q_OBJECT
    QML_NAMED_ELEMENT(FieldingTacticsSceneBase)
    // The striker, then the non-striker.
    KIVO_STATE(QStringList, batters);
    KIVO_STATE(int, batter);
    KIVO_STATE(QString, batsmanStyle);
    KIVO_STATE(QStringList, fieldNames);
    KIVO_STATE(int, fieldIndex);
    KIVO_STATE(kivo::FieldDiagram, field);
    KIVO_STATE(bool, isEditing);
    KIVO_STATE(QString, positionName);

    void refresh() override;

    Q_INVOKABLE void onSelectBatter(int index);
    Q_INVOKABLE void onSelectNewField(int index);

    Q_INVOKABLE void onClickEdit();
    Q_INVOKABLE void saveField(const QString& name);
    // A place is a point of the ground as it is drawn.
    Q_INVOKABLE void onBeginDrag(int fielder);
    Q_INVOKABLE void onDrag(QPointF place);
    Q_INVOKABLE void onEndDrag();

protected:
    void onStart() override;
    std::string getAssistantOverlayText() const override;

private:
    std::shared_ptr<FieldSetup>& fieldSetup() const;
    bool isLeftHanded() const;

    int m_draggedFielder = 0;
    bool m_mayLeaveTheCircle = false;
};

} // namespace kivo
