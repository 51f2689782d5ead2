#pragma once

namespace Quillet::Util
{

class IPoolObject;

/// A pool as one of its items sees it: enough to hand itself back or to be done with.
class IPoolBase
{
public:
    /// Whether the item is handed out or idle in this pool. An item of another kind is never found.
    virtual bool Contains(IPoolObject* item) = 0;
    virtual void Return(IPoolObject* item) = 0;
    virtual void Terminate(IPoolObject* item) = 0;

protected:
    IPoolBase() = default;
    IPoolBase(const IPoolBase&) = default;
    IPoolBase& operator=(const IPoolBase&) = default;
    ~IPoolBase() = default;
};

/// An item that follows its life in a pool. The pool calls these; the item only reads `OwnPool`.
class IPoolObject
{
public:
    virtual void SetOwnPool(IPoolBase* pool) = 0;
    /// The pool that made this item, or null once it has been terminated.
    virtual IPoolBase* OwnPool() const = 0;
    virtual void OnGenerate() = 0;
    virtual void OnGet() = 0;
    virtual void OnReturn() = 0;
    virtual void OnTerminate() = 0;

protected:
    IPoolObject() = default;
    IPoolObject(const IPoolObject&) = default;
    IPoolObject& operator=(const IPoolObject&) = default;
    ~IPoolObject() = default;
};

} // namespace Quillet::Util
