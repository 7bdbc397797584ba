// The reference-counting holder and the global data of instruction types.
#include "AppTestSupport.h"

#include "app/core/NYXAutoRelease.h"
#include "app/core/NYXVardoGlobalData.h"

#include <gtest/gtest.h>

namespace {

// Counts its references and its deletion.
struct Counted {
    int references = 0;
    int* deleted;
    explicit Counted(int* deletedFlag) : deleted(deletedFlag) {}
    void AddRef() { ++references; }
    void Release() {
        if (--references == 0) {
            ++*deleted;
            delete this;
        }
    }
};

TEST(AutoRelease, HoldersShareOneCountAndTheLastDeletes) {
    int deleted = 0;
    auto* object = new Counted(&deleted);
    {
        NYXAutoRelease<Counted> first(object);
        EXPECT_EQ(object->references, 1);
        NYXAutoRelease<Counted> second(first);
        EXPECT_EQ(object->references, 2);
        first = first;
        second = object;
        first = second;
        EXPECT_EQ(object->references, 2);
        NYXAutoRelease<Counted> empty;
        EXPECT_TRUE(!empty);
        EXPECT_TRUE(empty != object);
        EXPECT_FALSE(second != object);
        first = nullptr;
        EXPECT_TRUE(!first);
        EXPECT_EQ(object->references, 1);
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(GlobalData, AnswersItsThirtyOneTypes) {
    struct Type {
        const char* name;
        int code;
        int picture;
    };
    const Type types[] = {
        {"DEF_READ_TEMP", 4, 403},
        {"DEF_READ_AD", 1, 351},
        {"DEF_READ_COUNTER", 2, 352},
        {"DEF_READ_STATE", 3, 349},
        {"DEF_READ_MBUS", 10, 346},
        {"DEF_MBUS_SYNC", 101, 453},
        {"DEF_READ_MODBUS", 11, 347},
        {"DEF_MODBUSTCP", 12, 621},
        {"DEF_READ_FIELD", 20, 348},
        {"DEF_WRITE_FIELD", 21, 415},
        {"DEF_LONBUS", 28, 568},
        {"DEF_CALCULATOR", 50, 211},
        {"DEF_TIMER", 51, 337},
        {"DEF_SWITCH", 100, 338},
        {"DEF_HEATCOLDMETER", 52, 353},
        {"DEF_HEATCOLDMETER_X", 56, 707},
        {"DEF_STATEINTEGRATOR", 5, 350},
        {"DEF_PEAKLOADOPTIMIZER", 53, 339},
        {"DEF_MULTIFUNCTIONTIMER", 54, 392},
        {"DEF_MESSAGEONWORKING", 121, 340},
        {"DEF_MESSAGEONDATA", 123, 342},
        {"DEF_MESSAGEONCOND", 122, 341},
        {"DEF_VE24ANALOG", 198, 564},
        {"DEF_VE24COUNTER", 199, 563},
        {"DEF_VE24SWITCH", 197, 562},
        {"DEF_VE24STATE", 196, 618},
        {"DEF_SBUS", 13, 592},
        {"DEF_PID_CONTROL", 59, 599},
        {"DEF_CLBUS", 14, 600},
        {"DEF_HX_CALC", 57, 619},
        {"DEF_CALCULATOR_EXT", 58, 620},
    };
    NYXVardoGlobalData::CreateInstance();
    NYXVardoGlobalData::CreateInstance();
    NYXAutoRelease<NYXVardoGlobalData> data = NYXVardoGlobalData::GetInstance();
    for (const Type& type : types) {
        CString lower(type.name);
        lower.MakeLower();
        EXPECT_EQ(data->GetTypeIdFromName(lower), type.code) << type.name;
        EXPECT_EQ(data->GetBitmapIdFromName(type.name), type.picture) << type.name;
        EXPECT_EQ(data->GetTypeNameFromId(type.code), type.name);
    }
    EXPECT_EQ(data->GetTypeIdFromName("DEF_X"), 0);
    EXPECT_EQ(data->GetBitmapIdFromName("DEF_X"), -1);
    EXPECT_EQ(data->GetTypeNameFromId(6), "DEF_UNDEFINED");

    EXPECT_EQ(data->GetCLBusObisList().GetSize(), 0);
    CStringArray identifiers;
    for (int i = 1; i <= 33; ++i) {
        CString text;
        text.Format("1.8.%i", i);
        identifiers.Add(text);
    }
    data->SetCLBusObisKzList(identifiers);
    ASSERT_EQ(data->GetCLBusObisKzList().GetSize(), 32);
    EXPECT_EQ(data->GetCLBusObisList()[0], "1.8.1");
    EXPECT_EQ(data->GetCLBusObisList()[31], "1.8.32");
    NYXVardoGlobalData::ReleaseInstance();
}

TEST(GlobalData, ACopiedHolderOutlivesReleaseInstance) {
    NYXVardoGlobalData::CreateInstance();
    auto* copy = new NYXAutoRelease<NYXVardoGlobalData>(NYXVardoGlobalData::GetInstance());
    NYXVardoGlobalData::ReleaseInstance();
    // The singleton is gone for new callers, but the copy still reads it.
    EXPECT_EQ((*copy)->GetTypeIdFromName("DEF_CLBUS"), 14);
    apptest::LogCapture log;
    EXPECT_THROW(
        {
            try {
                NYXVardoGlobalData::GetInstance();
            } catch (const char* text) {
                EXPECT_STREQ(text, "Unexpected access to NYXVardoGlobalData");
                throw;
            }
        },
        const char*);
    EXPECT_NE(log.Lines().find("NYXVardoGlobalData::GetInstance - global instance not initialized"), std::string::npos);
    delete copy;
}

} // namespace
