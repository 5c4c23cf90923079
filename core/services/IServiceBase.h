#pragma once

// The life cycle of every long-lived manager. The registry calls Init once after
// creating the service, Term once before ending it, and ends it only through
// Destroy (never delete), since the object may live in another library.
class IServiceBase
{
public:
    // Results are informative only: the registry does not look at them.
    virtual bool Init() = 0;
    virtual bool Term() = 0;
    // Frees the service object.
    virtual void Destroy() = 0;

protected:
    ~IServiceBase() = default;
};

// The answer of a factory whose optional service is absent. Init and Term
// answer false, Destroy does nothing; the registry never registers it.
class OptionalServiceDummy final : public IServiceBase
{
public:
    bool Init() override { return false; }
    bool Term() override { return false; }
    void Destroy() override {}

    // The one shared instance.
    static OptionalServiceDummy& Instance();
};
