/*
 * Lets game code wait for a network and tells registered listeners when it goes or returns. The
 * connection is polled only while a check started by BeginInternetCheck is running, not all the
 * time. Listeners hear of changes again and again, while a requester's callback runs once and is
 * dropped. One checker object, made on first use and kept across scenes, holds both lists.
 */
#include "game/services/internet_connection_checker.h"

#include "engine/content/field_table.h"
#include "game/foundation/static_context.h"
#include "platform/reachability.h"

namespace game {
namespace {

bool HasNetwork() {
    return Use<platform::Reachability>().HasNetwork();
}

}  // namespace

// --- InternetConnectionChecker

InternetConnectionChecker& InternetConnectionChecker::Instance() {
    if (!_instance) {
        SceneObject& object = SceneObject::Create("InternetConnectionChecker");
        object.Add<InternetConnectionChecker>().InitializeIfNot();
        object.KeepAcrossScenes();
    }
    return *_instance;
}

// Has no guard of its own, so Instance() calls it only for a new object. Starting from the real
// state keeps a first check made offline from reporting a loss that never happened.
void InternetConnectionChecker::InitializeIfNot() {
    _hasConnection = HasNetwork();
    _instance = this;
}

void InternetConnectionChecker::RegisterListener(IInternetConnectionDependent& listener) {
    // A listener registered twice is still told once. The list holds plain pointers and owns
    // nothing, so a listener must unregister before it is destroyed.
    if (std::ranges::find(_internetConnectionDependents, &listener) == _internetConnectionDependents.end())
        _internetConnectionDependents.push_back(&listener);
}

void InternetConnectionChecker::UnregisterListener(IInternetConnectionDependent& listener) {
    std::erase(_internetConnectionDependents, &listener);
}

void InternetConnectionChecker::BeginInternetCheck(Ref<Referable> requester,
                                                   std::function<void()> onConnectionEstablished) {
    _onConnectionEstablished.Add(std::move(requester), std::move(onConnectionEstablished));
    // When online, the callback runs before this method returns, together with any left waiting by
    // earlier requests.
    if (HasNetwork()) {
        CallWaitingCallbacks();
        _hasConnection = true;
        return;
    }
    // One routine serves all requests: the old one is replaced, and callbacks already in the list
    // stay there for the new one.
    _routine.Stop();
    _routine = StartRoutine(ConnectionCheckRoutine());
}

Routine InternetConnectionChecker::ConnectionCheckRoutine() {
    while (!HasNetwork()) {
        // The exchange reports the loss once, however many frames the network stays away.
        if (std::exchange(_hasConnection, false))
            TellListeners(&IInternetConnectionDependent::OnInternetConnectionLost);
        co_await NextFrame();
    }
    if (!std::exchange(_hasConnection, true))
        TellListeners(&IInternetConnectionDependent::OnInternetConnectionEstablished);
    CallWaitingCallbacks();
}

// Taken out of the list before they run, so that a callback that asks again waits on its own.
void InternetConnectionChecker::CallWaitingCallbacks() {
    std::exchange(_onConnectionEstablished, {}).Invoke();
}

// Over a copy: a listener may register or unregister others.
template <class Call>
void InternetConnectionChecker::TellListeners(Call call) {
    for (IInternetConnectionDependent* listener : std::vector(_internetConnectionDependents))
        (listener->*call)();
}

void InternetConnectionChecker::Describe(FieldTable& table) {
    Component::Describe(table);
    table.State("_hasConnection", _hasConnection);
}

// --- InternetConnectionDependentBehaviour

void InternetConnectionDependentBehaviour::OnEnabled() {
    InternetConnectionChecker::Instance().RegisterListener(*this);
}

void InternetConnectionDependentBehaviour::OnDisabled() {
    // Uses the pointer directly, because Instance() would create a checker merely to unregister
    // from it.
    if (InternetConnectionChecker::_instance) InternetConnectionChecker::_instance->UnregisterListener(*this);
}

// --- InternetDependentObjectActivator

void InternetDependentObjectActivator::OnConnectionEstablished() {
    // With _inverseActivation off the objects show while online; with it on they show only while
    // offline, as a warning would.
    for (const Ref<SceneObject>& object : _sceneObjects) object->SetActive(!_inverseActivation);
}

void InternetDependentObjectActivator::OnConnectionLost() {
    for (const Ref<SceneObject>& object : _sceneObjects) object->SetActive(_inverseActivation);
}

void InternetDependentObjectActivator::Describe(FieldTable& table) {
    InternetConnectionDependentBehaviour::Describe(table);
    table.Field("_inverseActivation", _inverseActivation);
    table.Field("_sceneObjects", _sceneObjects);
}

// --- ConnectionCheckState

void ConnectionCheckState::OnEnter() {
    if (!StaticContext::BlockIfNoInternetConnection) return Finish();
    // With a network present the callback can finish this action before the call returns, so
    // nothing should be added after it that relies on the state still waiting.
    InternetConnectionChecker::Instance().BeginInternetCheck(this, [this] { OnInternetCheckFinished(); });
}

void ConnectionCheckState::OnInternetCheckFinished() {
    Log("Finish received");
    Finish();
}

}  // namespace game
