#pragma once
// Progress of long operations of the controls (putting a big page into an editor, painting
// its colours). An operation reports how far it has got; a caller that wants to show progress
// and keep its windows painting meanwhile listens for the length of one operation.
//
// While someone listens, the reporting control keeps its own view from painting (its text is
// in the middle of a change), so the listener may run pending events of other windows.
#include <functional>

namespace vb {

class WorkProgress {
public:
    using Listener = std::function<void(double fraction)>; // 0 .. 1 of the current operation

    explicit WorkProgress(Listener listener); // listens until destroyed (nestable: innermost)
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    static bool Listening();
    // Reports 'done' of 'total'; nothing when no one listens.
    static void Report(long long done, long long total);

private:
    Listener m_listener;
    WorkProgress* m_outer;
};

} // namespace vb
