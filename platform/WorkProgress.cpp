#include "platform/WorkProgress.h"

#include <algorithm>

namespace vb {

namespace {
WorkProgress* g_current = nullptr;
} // namespace

WorkProgress::WorkProgress(Listener listener) : m_listener(std::move(listener)), m_outer(g_current)
{
    g_current = this;
}

WorkProgress::~WorkProgress()
{
    g_current = m_outer;
}

bool WorkProgress::Listening()
{
    return g_current != nullptr;
}

void WorkProgress::Report(long long done, long long total)
{
    if (!g_current || !g_current->m_listener || total <= 0)
        return;
    // The listener may run events that start another operation: report to this one only.
    const Listener listener = g_current->m_listener;
    listener(std::clamp(double(done) / double(total), 0.0, 1.0));
}

} // namespace vb
