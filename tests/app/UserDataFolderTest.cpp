/*
 * Checks which folder app::UserDataFolder() gives for combinations of XDG_DATA_HOME and HOME. Each
 * row of a table is put into the process environment by two scoped guards, the result is compared
 * as a string, and the guards then restore the old values, so no row leaks into the next.
 */
#include "app/UserDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

/// Sets or unsets one environment variable for a scope, restoring it afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied, because a later setenv or unsetenv may invalidate the pointer that getenv
            // returned.
            old_ = old;
        }
        Set(value);
    }
    ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }

private:
    void Set(const char* value) {
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive the guard.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserDataFolder, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/drilltrain"},
        {nullptr, "/home/p", "/home/p/.local/share/drilltrain"},
        {"relative/data", "/home/p", "/home/p/.local/share/drilltrain"},
        {"", "/home/p", "/home/p/.local/share/drilltrain"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        ScopedVariable data("XDG_DATA_HOME", c.dataHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(app::UserDataFolder().string(), c.folder)
            << (c.dataHome ? c.dataHome : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
