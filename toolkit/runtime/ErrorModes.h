#pragma once

#include "toolkit/runtime/RuntimeError.h"

#include <utility>

namespace toolkit {

// The error mode "continue with the next statement". A handler arms it by creating one, and then
// runs each covered statement through it: an error ends that statement only.
//
//     const ResumeNext onError;
//     onError([&] { File1->setPath(...); });
class ResumeNext {
public:
    template<class Statement>
    void operator()(Statement&& statement) const
    {
        try {
            std::forward<Statement>(statement)();
        } catch (const RuntimeError&) {
            // Ignored by design: the next statement runs.
        }
    }
};

// The error mode "go to the procedure's handler": the body runs until an error, and then the
// handler runs instead of the rest of the body.
template<class Body, class Handler>
void onErrorGoTo(Body&& body, Handler&& handler)
{
    try {
        std::forward<Body>(body)();
    } catch (const RuntimeError& error) {
        std::forward<Handler>(handler)(error);
    }
}

} // namespace toolkit
