#pragma once
// The zero buttons: a rotation scroll bar walks back to 0 in steps of 15, the
// window repainting between the steps.

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace hebdora {

// The values a bar at `from` passes on its way to 0: from, then steps of 15
// towards 0 that do not pass it, then 0 (once). 100 gives 100, 85, ..., 10, 0.
std::vector<int> ZeroSteps(int from);

// Runs ZeroSteps on a timer, one value per tick, so every step is painted and
// the window stays responsive. A start while it runs is ignored: a second
// click neither restarts nor doubles the walk.
class ZeroAnimation : public QObject {
    Q_OBJECT
public:
    static constexpr int StepMilliseconds = 16; // about one frame

    ZeroAnimation(std::function<int()> value, std::function<void(int)> setValue,
                  QObject* parent = nullptr);

    // False when a walk was already under way.
    bool start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

signals:
    void finished();

private:
    void step();

    std::function<int()> m_value;
    std::function<void(int)> m_setValue;
    std::vector<int> m_steps;
    std::size_t m_next = 0;
    QTimer m_timer;
};

} // namespace hebdora
