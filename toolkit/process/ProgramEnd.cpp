#include "toolkit/process/Process.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace toolkit {

namespace {

ProgramEnd& programEndStandIn()
{
    static ProgramEnd standIn;
    return standIn;
}

} // namespace

void setProgramEnd(ProgramEnd standIn) { programEndStandIn() = std::move(standIn); }

void endProgram(int status)
{
    // A copy, so that a stand-in may replace itself while it runs.
    if (const ProgramEnd standIn = programEndStandIn()) {
        standIn(status);
        return;
    }
    // The end is immediate: no destructor, exit handler or pending event may run after it, as
    // any of them could touch the windows that are going. Only buffered output is kept.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace toolkit
