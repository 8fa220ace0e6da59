// A part of a window that most cases never reach (a tab, a calculator) and that knows whether it
// was ever reached for a change.
#pragma once

#include <utility>

namespace velmor {

// Reached through -> or *: a non-const reach marks it, for good, as possibly changed (a reference
// handed out may be written through later). A window state copied onto another copies this part
// only when either was ever marked: two parts never marked are both as they were made, and equal.
template <class T>
class Sottofinestra {
public:
    template <class... A>
    explicit Sottofinestra(A&&... a) : parte_(std::forward<A>(a)...) {}
    Sottofinestra(const Sottofinestra&) = delete;
    Sottofinestra& operator=(const Sottofinestra& o) {
        if (toccata_ || o.toccata_) {
            parte_ = o.parte_;
            toccata_ = true;
        }
        return *this;
    }

    T& operator*() {
        toccata_ = true;
        return parte_;
    }
    T* operator->() {
        toccata_ = true;
        return &parte_;
    }
    const T& operator*() const { return parte_; }
    const T* operator->() const { return &parte_; }

private:
    T parte_;
    bool toccata_ = false;
};

}  // namespace velmor
