// Holds the game's flow until the device has a network, and tells listeners when a running check sees the
// network come or go. Only the platform's reachability is asked; no server is.
#pragma once

#include <functional>
#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace game {

class IInternetConnectionDependent {
public:
    virtual void OnInternetConnectionEstablished() = 0;
    virtual void OnInternetConnectionLost() = 0;

protected:
    ~IInternetConnectionDependent() = default;
};

// Made on first use, on a lasting object of its own. Between checks nothing watches the network.
class InternetConnectionChecker final : public Component {
public:
    static InternetConnectionChecker& Instance();
    void InitializeIfNot();

    // Each at most once, in the order registered.
    void RegisterListener(IInternetConnectionDependent& listener);
    void UnregisterListener(IInternetConnectionDependent& listener);

    // Calls back once the device is online: before it returns, if it is now. While a check is running a new
    // one restarts it, and every callback still waiting stays. One whose requester is gone is skipped.
    void BeginInternetCheck(Ref<Referable> requester, std::function<void()> onConnectionEstablished);

    void Describe(FieldTable& table) override;

private:
    // A listener that is disabled when no checker is left has nothing to unregister from.
    friend class InternetConnectionDependentBehaviour;

    void OnWake() override { InitializeIfNot(); }
    Routine ConnectionCheckRoutine();
    void CallWaitingCallbacks();
    template <class Call>
    void TellListeners(Call call);

    RoutineHandle _routine;
    bool _hasConnection = false;
    Listeners _onConnectionEstablished;
    std::vector<IInternetConnectionDependent*> _internetConnectionDependents;

    static inline Ref<InternetConnectionChecker> _instance;
};

// The base of components that follow the connection: registered while enabled.
class InternetConnectionDependentBehaviour : public Component, public IInternetConnectionDependent {
public:
    void OnInternetConnectionEstablished() override { OnConnectionEstablished(); }
    void OnInternetConnectionLost() override { OnConnectionLost(); }

protected:
    virtual void OnConnectionEstablished() = 0;
    virtual void OnConnectionLost() = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Switches objects with the connection. By default they are shown while offline and hidden once online.
class InternetDependentObjectActivator final : public InternetConnectionDependentBehaviour {
public:
    void Describe(FieldTable& table) override;

private:
    void OnConnectionEstablished() override;
    void OnConnectionLost() override;

    bool _inverseActivation = true;
    std::vector<Ref<SceneObject>> _sceneObjects;
};

// Finishes at once unless the start-up of the advertisements asked to wait for a network; then it finishes
// once the device is online.
class ConnectionCheckState final : public Action {
public:
    void OnInternetCheckFinished();

private:
    void OnEnter() override;
};

}  // namespace game
