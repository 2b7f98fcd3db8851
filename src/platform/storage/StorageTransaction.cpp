/*
 * Static depth counts nested guards, so only its steps from and back to zero reach the registered
 * store.
 */
#include "platform/storage/StorageTransaction.h"

namespace hf {

StorageTransaction::StorageTransaction() {
    if (depth_++ == 0 && store_) store_->BeginBatch();
}

StorageTransaction::~StorageTransaction() {
    if (--depth_ == 0 && store_) store_->CommitBatch();
}

void StorageTransaction::Register(TransactionalStore* store) { store_ = store; }

}  // namespace hf
