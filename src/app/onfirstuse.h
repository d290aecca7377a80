// A window made the first time it is needed: most runs never open most dialogs, and every
// one made at start-up delays the first picture of the main window.
#pragma once

#include <functional>
#include <memory>

namespace zt {

template <typename T>
class OnFirstUse {
public:
    using Make = std::function<std::unique_ptr<T>()>;

    void SetMaker(Make make) { make_ = std::move(make); }
    bool made() const { return made_ != nullptr; }

    T& operator*() {
        if (!made_) made_ = make_();
        return *made_;
    }
    T* operator->() { return &**this; }

private:
    Make make_;
    std::unique_ptr<T> made_;
};

}  // namespace zt
