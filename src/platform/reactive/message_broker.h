#pragma once

#include <memory>
#include <utility>

#include "platform/core/disposable.h"
#include "platform/reactive/observable.h"
#include "platform/reactive/subscriber_list.h"

namespace tamsel {

/// The process-wide publish and subscribe channel, one per message type. Publishing calls every
/// receiver of that type there is now, synchronously and in the order they subscribed. A receiver
/// may publish again (the nested message reaches everyone before the outer one goes on), subscribe
/// (first reached by the next message) or unsubscribe anyone (not reached again).
class MessageBroker {
 public:
  template <class T>
  static void Publish(const T& message) {
    Channel<T>& channel = Get<T>();
    reactive_detail::Busy<Channel<T>> busy(channel);
    const size_t count = channel.receivers.Size();
    for (size_t i = 0; i < count; ++i) {
      auto& entry = channel.receivers.At(i);
      if (entry.alive) entry.fn(message);
    }
  }

  /// Calls `fn` with every later message of type T until the handle is disposed.
  template <class T, class F>
  [[nodiscard]] static Disposable Receive(F&& fn) {
    return Observe<T>().Subscribe(std::forward<F>(fn));
  }

  template <class T>
  static Observable<T> Observe() {
    return Observable<T>([](typename Observable<T>::Observer observer) {
      std::shared_ptr<Channel<T>>& channel = Pointer<T>();
      uint64_t id = channel->receivers.Add(std::move(observer));
      return Disposable([weak = std::weak_ptr<Channel<T>>(channel), id] {
        if (auto channel = weak.lock()) {
          channel->receivers.Remove(id, channel->depth > 0);
        }
      });
    });
  }

  template <class T>
  static size_t ReceiverCount() {
    return Get<T>().receivers.AliveCount();
  }

 private:
  template <class T>
  struct Channel : reactive_detail::PushState<Channel<T>> {
    reactive_detail::SubscriberList<const T&> receivers;
    void Settle() {
      this->SettleWith(receivers.Dirty(), [this] { receivers.Compact(); });
    }
  };

  // A handle disposed after the channel died at exit finds nothing, through its weak pointer.
  template <class T>
  static std::shared_ptr<Channel<T>>& Pointer() {
    static std::shared_ptr<Channel<T>> channel = std::make_shared<Channel<T>>();
    return channel;
  }
  template <class T>
  static Channel<T>& Get() {
    return *Pointer<T>();
  }
};

}  // namespace tamsel
