// A window's tie to another object of its program (its owner, the message boxes, a drawing area).
#pragma once

namespace velmor {

// Fixed when the window is made. A window's state copied onto another window (a program put back
// to its fresh state) carries the controls and the data, while each window keeps its own ties: a
// tie is never copied nor rebound. A window holding one cannot be copy-constructed.
template <class T>
class Legame {
public:
    Legame(T& oggetto) : p_(&oggetto) {}
    Legame(T* oggetto) : p_(oggetto) {}  // may be none
    Legame(const Legame&) = delete;
    Legame& operator=(const Legame&) { return *this; }

    T& operator*() const { return *p_; }
    T* operator->() const { return p_; }
    operator T&() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_;
};

}  // namespace velmor
