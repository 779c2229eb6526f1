#pragma once
// Groups the writes of one purchase or reward (the coins and what they bought) so that they are
// stored together. Open one around every change of money and goods that belong together; scopes
// may nest.
class EconomyTransaction {
public:
    EconomyTransaction() {}
    ~EconomyTransaction() {}
    EconomyTransaction(const EconomyTransaction&) = delete;
    EconomyTransaction& operator=(const EconomyTransaction&) = delete;

private:
    // The store's own transaction scope takes this place once the store offers one.
};
