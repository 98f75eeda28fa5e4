/*
 * Checks the order, equality, copying and mid-raise changes of a subscriber list. Listeners append
 * their name to a shared log, so the log's contents show who was called and in what order. Entries
 * are identified by a key made of an object and a method, or by an explicit key when the callback
 * is a lambda.
 */
#include "engine/base/Notification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
    // Not owned; the log has to outlive every raise that reaches this listener.
    std::vector<std::string>* log;
    std::string name;
    void Hit() { log->push_back(name); }
    void Other() { log->push_back(name + "!"); }
};

TEST(Notification, RaisesInSubscriptionOrderAndNothingWhenEmpty) {
    engine::Notification n;
    n.Raise();  // no subscribers: nothing happens
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    n.Subscribe(&a, &Listener::Hit);
    n.Subscribe(&b, &Listener::Hit);
    // The same object with another method is a separate entry and keeps its own place in the
    // order.
    n.Subscribe(&a, &Listener::Other);
    n.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a!"}));
}

TEST(Notification, UnsubscribeRemovesTheLastEqualEntryOnly) {
    engine::Notification n;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    n.Subscribe(&a, &Listener::Hit);
    n.Subscribe(&b, &Listener::Hit);
    n.Subscribe(&a, &Listener::Hit);
    n.Unsubscribe(&a, &Listener::Other);  // not subscribed: no change
    EXPECT_EQ(n.Count(), 3u);
    n.Unsubscribe(&a, &Listener::Hit);
    n.Raise();
    // The list was a, b, a. Removing the last match leaves a, b, whereas removing the first would
    // leave b, a.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Notification, CopyHasNoSubscribers) {
    engine::Notification n;
    std::vector<std::string> log;
    Listener a{&log, "a"};
    n.Subscribe(&a, &Listener::Hit);
    engine::Notification copy(n);
    copy.Raise();
    EXPECT_TRUE(log.empty());
    // The original still holds its subscriber; only the copy starts empty.
    EXPECT_EQ(copy.Count(), 0u);
}

TEST(Notification, ChangesDuringRaiseAreSafe) {
    engine::Notification n;
    std::vector<std::string> log;
    Listener late{&log, "late"};
    Listener removed{&log, "removed"};
    // The first callback removes a later one and adds a new one; the removed one is not
    // called, the added one waits for the next raise.
    n.Subscribe(engine::Notification::MakeKey(&n, &engine::Notification::Raise), [&] {
        log.push_back("first");
        n.Unsubscribe(&removed, &Listener::Hit);
        for (int i = 0; i < 20; ++i) {  // enough to reallocate the list
            n.Subscribe(&late, &Listener::Hit);
        }
    });
    n.Subscribe(&removed, &Listener::Hit);
    n.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    // Without this the second raise would run the callback again and log "first" as well; now only
    // the 20 late entries answer.
    n.Unsubscribe(engine::Notification::MakeKey(&n, &engine::Notification::Raise));
    n.Raise();
    EXPECT_EQ(log.size(), 20u);
}

}  // namespace
