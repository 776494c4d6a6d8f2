#pragma once

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QTimer>

namespace kivo {

// Runs frames: each steps the frame clock, and then the QML animations to the same time.
class FrameLoop : public QAnimationDriver {
public:
    static constexpr double FRAME_TIME = 1.0 / 60;

    FrameLoop();
    ~FrameLoop() override;

    // One frame, that much later. A test that never calls `runInRealTime` owns the time this way.
    void runFrame(double elapsed);

    // From now on frames follow the machine's clock: sixty a second while something moves, and none while nothing does.
    void runInRealTime();

    qint64 elapsed() const override;

protected:
    void start() override;

private:
    void scheduleFrame();

    double m_animationsStartedAt = 0;
    double m_lastFrameAt = 0;
    QElapsedTimer m_realTime;
    QTimer m_wakeUp;
};

} // namespace kivo
