#pragma once
// Field interfaces shared by record types, so generic code (unlock offers, the unlock set-up)
// can read and set a field of any record that has it.
#include <memory>
#include <string>

class UnlockType;

class IRecordPropertyIsunlcok {
public:
    virtual ~IRecordPropertyIsunlcok() = default;
    virtual bool GetIsunlcok() const = 0;
    virtual void SetIsunlcok(bool value) = 0;
};

class IRecordPropertyMoney {
public:
    virtual ~IRecordPropertyMoney() = default;
    virtual int GetMoney() const = 0;
    virtual void SetMoney(int value) = 0;
};

class IRecordPropertyUsd {
public:
    virtual ~IRecordPropertyUsd() = default;
    virtual std::string GetUsd() const = 0;
    virtual void SetUsd(const std::string& value) = 0;
};

class IRecordPropertyUnlockType {
public:
    virtual ~IRecordPropertyUnlockType() = default;
    virtual std::shared_ptr<UnlockType> GetUnlockType() const = 0;
    virtual void SetUnlockType(std::shared_ptr<UnlockType> value) = 0;
};
