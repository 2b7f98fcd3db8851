#pragma once
// One player action's writes committed together: a charge and what it bought, a claim and its
// reward. Every preference write and save record written while the outermost guard lives lands in
// one commit when that guard ends, so a kill at any instant leaves all of them or none. Guards nest;
// inner ones join the outermost. Without a registered store each write commits alone.
namespace hf {

/// A store that can group writes into one commit.
class TransactionalStore {
public:
    virtual ~TransactionalStore() = default;
    virtual void BeginBatch() = 0;
    virtual void CommitBatch() = 0;
};

class StorageTransaction {
public:
    StorageTransaction();
    ~StorageTransaction();
    StorageTransaction(const StorageTransaction&) = delete;
    StorageTransaction& operator=(const StorageTransaction&) = delete;

    /// The store whose writes the guards group (none: nullptr). Set by the front end.
    static void Register(TransactionalStore* store);
    static TransactionalStore* Registered() { return store_; }
    static bool Active() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
    static inline TransactionalStore* store_ = nullptr;
};

}  // namespace hf
