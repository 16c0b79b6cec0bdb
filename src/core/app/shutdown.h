#pragma once
// The shutdown routine: runs at most once per program run, whichever way the program ends.

#include <functional>
#include <mutex>
#include <string>

namespace teclora {

class ShutdownRoutine {
  public:
    // `signOff` is called holding the network lock when online users were counted.
    explicit ShutdownRoutine(std::mutex& networkLock) : networkLock_(networkLock) {}

    // Reasons: "alfinaldeldpr" at the end of the program, "TFLanzador.FormCloseQuery" when the
    // launcher is asked to close, "antesdelmensajefinal" before a final message.
    // Returns false when it had already run.
    bool run(const std::string& reason);
    bool hasRun() const { return ran_; }
    const std::string& reason() const { return reason_; }

    std::function<void()> stopOnlineUsersTimer;
    std::function<int()> onlineUsers;
    std::function<void(bool waitAfterwards)> signOff;

  private:
    std::mutex& networkLock_;
    bool ran_ = false;
    std::string reason_;
};

}  // namespace teclora
