#pragma once

#include "toolkit/process/Process.h"

#include <vector>

// Stands in for the immediate program end while it lives, and records each end's status.
class ProgramEndRecorder {
public:
    ProgramEndRecorder()
    {
        toolkit::setProgramEnd([this](int status) { m_statuses.push_back(status); });
    }
    ~ProgramEndRecorder() { toolkit::setProgramEnd({}); }

    ProgramEndRecorder(const ProgramEndRecorder&) = delete;
    ProgramEndRecorder& operator=(const ProgramEndRecorder&) = delete;

    const std::vector<int>& statuses() const { return m_statuses; }
    bool ended() const { return !m_statuses.empty(); }

private:
    std::vector<int> m_statuses;
};
