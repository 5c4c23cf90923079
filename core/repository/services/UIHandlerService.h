#pragma once
// The UI handler service (service 116): owns the handlers through which
// managers without a user interface report problems to the user, and in the
// console program turns Ctrl+C, Ctrl+\ (Ctrl+Break), a closed terminal and a
// termination request into a flag and an event that waiting loops watch.
#include <functional>
#include <vector>

#include "core/services/IServiceBase.h"

// A handler that registers itself with the manager it reports for.
class IUIHandler
{
public:
    virtual ~IUIHandler() = default;
    virtual void Attach() = 0;
};

class UIHandlerService : public IServiceBase
{
public:
    struct Hooks
    {
        // Whether the program runs in console mode; by default the global
        // property "ZorrinRunningMode" is 1.
        std::function<bool()> isConsoleMode;
        // The handlers Init creates and attaches, in order.
        std::vector<std::function<IUIHandler*()>> handlerFactories;
    };

    // The service; null when none exists.
    static UIHandlerService* m_pInstance;

    // Publishes the instance.
    explicit UIHandlerService(Hooks in_hooks = {});
    // The registry's factory.
    static UIHandlerService* Create();

    // Creates and attaches the handlers; in console mode creates the interrupt
    // event and installs the interrupt handler. Always true.
    bool Init() override;
    // Destroys the handlers and, in console mode, the interrupt event. The
    // interrupt handler stays installed: a later interrupt still sets the flag.
    bool Term() override;
    void Destroy() override;

    virtual bool IsConsoleMode();
    // Set by the first interrupt and never reset; false outside console mode
    // unless an interrupt came.
    virtual bool WasInterrupted();
    // Signalled (auto-reset) at each interrupt while the service runs in
    // console mode; null otherwise.
    virtual void* GetInterruptEvent();

    // Attaches every handler again, in order; nothing when there are none.
    void UpdateHandlers();
    const std::vector<IUIHandler*>& GetHandlers() const { return m_handlers; }

protected:
    virtual ~UIHandlerService();

private:
    UIHandlerService(const UIHandlerService&) = delete;
    UIHandlerService& operator=(const UIHandlerService&) = delete;
    void DestroyHandlers();

    Hooks m_hooks;
    std::vector<IUIHandler*> m_handlers;
    bool m_bInterruptRelay = false;
};
