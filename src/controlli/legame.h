// A window's tie to another object of its program (its owner, the message boxes, a drawing area).
#pragma once

namespace velmor {

// Fixed when the window is made; a copy of the window is tied to the same objects.
template <class T>
class Legame {
public:
    Legame(T& oggetto) : p_(&oggetto) {}
    Legame(T* oggetto) : p_(oggetto) {}  // may be none

    T& operator*() const { return *p_; }
    T* operator->() const { return p_; }
    operator T&() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_;
};

}  // namespace velmor
