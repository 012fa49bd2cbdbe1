/*
 * Checks the outcomes that run other outcomes or call back into code: a sequence, a branch and an
 * action with several kinds of callback. Probe outcomes write their names to a shared log, so
 * order and omissions can be compared as a list of strings. For actions, a scene component with
 * methods registered by name records which of them was called and whether it was given a context.
 */
#include "framework/outcomes/outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome_fixture.h"
#include "platform/scene/object.h"

namespace tamsel {
namespace {

/// An outcome that records the runs it sees.
class Probe final : public Outcome {
 public:
  explicit Probe(std::vector<std::string>& log, std::string name) : _log(log), _name(name) {}
  void DoOutcome(const ContextPtr& context) override {
    // The mark is read before it is set, so the first run on a context logs the plain name and
    // later runs on the same context add a "+". A fresh context for each entry would therefore
    // show as names without it.
    _log.push_back(_name + (context->Get("mark").HasValue() ? "+" : ""));
    context->Data().Set("mark", Any(true));
  }

 private:
  std::vector<std::string>& _log;
  std::string _name;
};

/// A component whose methods data can bind.
class Receiver final : public Component {
 public:
  std::vector<std::string> calls;
  void WithContext(const ContextPtr& context) { calls.push_back(context ? "context" : "null"); }
  void Simple() { calls.push_back("simple"); }
  // The names given here are the ones FindMethod is asked for in the action test, so the two must
  // stay the same.
  static void Describe(Type<Receiver>& type) {
    type.Method("WithContext", &Receiver::WithContext).Method("Simple", &Receiver::Simple);
  }
};

class Outcomes : public testing::OutcomeTest {
 protected:
  OutcomePtr Log(std::string name) { return std::make_shared<Probe>(log, name); }
  std::vector<std::string> log;
};

TEST_F(Outcomes, MultipleRunsInOrderOnOneContextAndSkipsEmptyEntries) {
  OMultiple multiple;
  multiple.outcomes = {Log("a"), nullptr, Log("b"), Log("c")};
  multiple.DoOutcome(Context::Make(nullptr, nullptr));
  // The "+" on b and c shows that they ran on the context that a had marked, and the null entry
  // neither stopped the run nor left a trace.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b+", "c+"}));
}

TEST_F(Outcomes, BranchRunsOnlyTheChosenSide) {
  struct Case {
    bool condition, withThen;
    std::vector<std::string> expected;
  };
  // The last case is a true condition with no `then`: nothing runs, since a missing side is not
  // replaced by the other.
  for (const Case& c :
       {Case{true, true, {"then"}}, Case{false, true, {"else"}}, Case{true, false, {}}}) {
    log.clear();
    OBranch branch;
    branch.if_ = testing::Constant(c.condition);
    if (c.withThen) branch.then = Log("then");
    branch.else_ = Log("else");
    branch.DoOutcome(Context::Make(nullptr, nullptr));
    EXPECT_EQ(log, c.expected) << c.condition << c.withThen;
  }
}

TEST_F(Outcomes, ActionPrefersTheComputedCallbackThenTheSimpleOne) {
  // Registration has to come first, because the type information and its methods are looked up in
  // the registry just below.
  RegisterType<Receiver>();
  const TypeInfo* info = TypeRegistry::Instance().Of<Receiver>();
  Receiver& receiver = scene().CreateObject("receiver").AddComponent<Receiver>();
  BoundMethod withContext(&receiver, info->FindMethod("WithContext"));
  BoundMethod simple(&receiver, info->FindMethod("Simple"));
  std::vector<std::string> computed;

  // One action gains a callback of higher rank before each run while the earlier ones stay set.
  // The four runs therefore call the context method, then the simple one, then the computed one,
  // then nothing.
  OAction action;
  action.action = withContext;
  action.DoOutcome(Context::Make(nullptr, nullptr));
  action.actionSimple = simple;
  action.DoOutcome(Context::Make(nullptr, nullptr));
  action.action_D =
      testing::Constant<ContextAction>([&](const ContextPtr&) { computed.push_back("computed"); });
  action.DoOutcome(Context::Make(nullptr, nullptr));
  // A computed callback that turns out to be null still wins over the bound methods, so the
  // receiver's list stays at two calls.
  action.action_D = testing::Constant<ContextAction>(nullptr);  // no callback calls nothing
  action.DoOutcome(Context::Make(nullptr, nullptr));
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"context", "simple"}));
  EXPECT_EQ(computed, std::vector<std::string>{"computed"});
}

}  // namespace
}  // namespace tamsel
