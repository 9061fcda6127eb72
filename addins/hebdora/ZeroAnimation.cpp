/*
 * Walks a value back to 0 on a timer. start reads the current value and lists the way with
 * ZeroSteps, and each timeout sets the next value. When the list runs out, stop emits finished.
 */
#include "addins/hebdora/ZeroAnimation.h"

namespace hebdora {

std::vector<int> ZeroSteps(int from)
{
    std::vector<int> steps;
    if (from <= 0) {
        for (int v = from; v <= 0; v += 15)
            steps.push_back(v);
    } else {
        for (int v = from; v >= 0; v -= 15)
            steps.push_back(v);
    }
    // A start not a multiple of 15 from 0 ends short of it, so 0 is added: 40 gives 40, 25, 10, 0.
    if (steps.back() != 0)
        steps.push_back(0);
    return steps;
}

ZeroAnimation::ZeroAnimation(std::function<int()> value, std::function<void(int)> setValue,
                             QObject* parent)
    : QObject(parent), m_value(std::move(value)), m_setValue(std::move(setValue))
{
    m_timer.setInterval(StepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &ZeroAnimation::step);
}

bool ZeroAnimation::start()
{
    if (isRunning())
        return false;
    m_steps = ZeroSteps(m_value());
    m_next = 0;
    // The first step waits a tick like the others, so the click itself is painted first.
    m_timer.start();
    return true;
}

void ZeroAnimation::stop()
{
    if (!isRunning())
        return;
    m_timer.stop();
    emit finished();
}

void ZeroAnimation::step()
{
    if (m_next < m_steps.size())
        m_setValue(m_steps[m_next++]);
    // Stops on the tick that sets the last value, not a tick later.
    if (m_next >= m_steps.size())
        stop();
}

} // namespace hebdora
