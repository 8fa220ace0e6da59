// A part of a window that most cases never reach (a tab, a calculator) and that knows whether it
// was ever reached for a change.
#pragma once

#include <utility>

namespace velmor {

// Reached through -> or *: a non-const reach marks it, for good, as possibly changed (a reference
// handed out may be written through later). It belongs to its window: it is not copied.
template <class T>
class Sottofinestra {
public:
    template <class... A>
    explicit Sottofinestra(A&&... a) : parte_(std::forward<A>(a)...) {}
    Sottofinestra(const Sottofinestra&) = delete;
    Sottofinestra& operator=(const Sottofinestra&) = delete;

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

    // The part put back as it was made, by ricomincia, unless it was never reached for a change (it
    // is then as it was made). The one shortcut of a program's fresh state: velmor-cli puts its
    // program back before every case, and most cases reach none of these parts.
    template <class F>
    void Ricomincia(F&& ricomincia) {
        if (toccata_) ricomincia(parte_);
    }

private:
    T parte_;
    bool toccata_ = false;
};

}  // namespace velmor
