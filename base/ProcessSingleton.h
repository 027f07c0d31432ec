#pragma once

#include <atomic>

// The process-wide pointer to the one object of a class that the rest of the program reaches through a static
// accessor. The object holds a ProcessSingleton of itself as a member: constructing the member publishes the object,
// destroying it withdraws the object again, unless another one has taken its place meanwhile. Declared as the last
// member, it withdraws the object before any other member goes. Pool threads read the pointer, so it is atomic.
template <typename T> class ProcessSingleton
{
public:
    explicit ProcessSingleton(T* object)
        : mObject(object)
    {
        sCurrent.store(object);
    }

    ~ProcessSingleton()
    {
        T* expected = mObject;
        sCurrent.compare_exchange_strong(expected, nullptr);
    }

    ProcessSingleton(const ProcessSingleton&) = delete;
    ProcessSingleton& operator=(const ProcessSingleton&) = delete;

    static T* instance() { return sCurrent.load(); }

    // Puts another object (or none) in place; tests use it to stand in for the registries.
    static void setInstance(T* object) { sCurrent.store(object); }

private:
    T* const mObject;
    static inline std::atomic<T*> sCurrent { nullptr };
};
