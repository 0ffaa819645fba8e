// Plain process-wide singleton, created on first use and kept for the life of the process.
#pragma once

namespace Orvik {

template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};

}  // namespace Orvik
