// SPDX-License-Identifier: Apache-2.0
// Signing in, families, and users.
#include <gmock/gmock.h>

#include "Support.h"

namespace hub_test {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

class AHubConnection : public WithAHub {};
class ASignIn : public WithAHub {};

TEST_F(ASignIn, WithAKnownAccountSucceedsWithoutALogLine) {
    start();
    const Connection connection = openConnection();
    EXPECT_THAT(logOf([&] { EXPECT_EQ(signIn(connection), KS_SERVER_OK); }), IsEmpty());
    EXPECT_THAT(requests(), ElementsAre("POST /v1/session"));
}

TEST_F(ASignIn, WithAnotherGuidTokenOrClientIsRefused) {
    start();
    const Connection connection = openConnection();
    const std::string address = uri();
    const char* const accounts[][3] = {{"x", "token", "client"}, {"guid", "x", "client"}, {"guid", "token", "x"}};
    for (const auto& account : accounts) {
        EXPECT_EQ(ks_server_sa_account_set(connection.get(), account[0], account[1], account[2], address.c_str()), 401);
    }
}

TEST_F(ASignIn, ThatFailsIsLoggedInOneLineWithoutCredentials) {
    start();
    setFaults({{{"kind", "error"}, {"status", 503}}});
    const Connection connection = openConnection();
    const auto log = logOf([&] { EXPECT_EQ(signIn(connection), 503); });
    ASSERT_EQ(log.size(), 1U);
    EXPECT_THAT(log[0], HasSubstr("sign-in: HTTP status 503"));
    EXPECT_THAT(log[0], Not(HasSubstr("token")));
}

TEST_F(ASignIn, ThatFailsSignsOutOfTheAccountBefore) {
    const Connection connection = signedIn();
    setFaults({{{"request", 1}, {"kind", "error"}, {"status", 401}}});
    EXPECT_EQ(signIn(connection), 401);
    familiesOf(connection, KS_SERVER_ERROR_NOT_SIGNED_IN);
    EXPECT_THAT(requests(), ElementsAre("POST /v1/session", "POST /v1/session"));
}

TEST_F(ASignIn, MayBeRepeated) {
    const Connection connection = signedIn();
    EXPECT_EQ(signIn(connection), KS_SERVER_OK);
    EXPECT_THAT(familiesOf(connection), IsEmpty());
}

TEST_F(ASignIn, AppendsItsPathToTheServersAddress) {
    start();
    EXPECT_NE(signIn(openConnection(), uri() + "/the/hub/"), KS_SERVER_OK);
    EXPECT_THAT(requests(), ElementsAre("POST /the/hub/v1/session"));
}

TEST_F(ASignIn, WithAControlCharacterSendsNoRequest) {
    start();
    const Connection connection = openConnection();
    const std::string address = uri();
    for (const char* text : {"", "two\r\nlines: of a request", "\x7f", "\x01"}) {
        const char* const accounts[][4] = {{text, "token", "client", address.c_str()},
                                           {"guid", text, "client", address.c_str()},
                                           {"guid", "token", text, address.c_str()},
                                           {"guid", "token", "client", text}};
        for (const auto& account : accounts) {
            EXPECT_EQ(ks_server_sa_account_set(connection.get(), account[0], account[1], account[2], account[3]),
                      KS_SERVER_ERROR_INVALID_PARAMETER);
        }
    }
    EXPECT_EQ(ks_server_sa_account_set(connection.get(), "not UTF-8: \xff", "token", "client", address.c_str()),
              KS_SERVER_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(ASignIn, RefusesAnAddressThatIsNotHttpOrHasMoreThanAPath) {
    const Connection connection = openConnection();
    for (const char* address : {"nowhere to go", "http://", "ftp://127.0.0.1", "file:///etc/passwd",
                                "127.0.0.1/x?query", "http://user:password@127.0.0.1", "http://127.0.0.1/?query",
                                "http://127.0.0.1/#part", "https://127.0.0.1:99999"}) {
        EXPECT_EQ(signIn(connection, address), KS_SERVER_ERROR_INVALID_PARAMETER) << address;
    }
}

TEST_F(ASignIn, OverPlainHttpLogsAWarningUnlessTheHubIsThisMachine) {
    const Connection connection = openConnection();
    const auto log = logOf([&] { EXPECT_EQ(signIn(connection, "http://hub.invalid"), KS_SERVER_ERROR_UNREACHABLE); });
    EXPECT_THAT(log, ElementsAre(HasSubstr("plain http"), HasSubstr("sign-in: ")));
}

TEST_F(AHubConnection, ListsFamiliesAndUsersInTheHubsOrder) {
    setFamilies({{{"id", "f2"}, {"name", "Home"}, {"users", {{{"id", "u9"}, {"name", "Ann"}}, {{"id", "u1"}}}}},
                 {{"id", "f1"}, {"name", "Empty house"}}});
    const Connection connection = signedIn();
    EXPECT_THAT(familiesOf(connection), ElementsAre(Pair("f2", "Home"), Pair("f1", "Empty house")));
    EXPECT_THAT(usersOf(connection, "f2"), ElementsAre(Pair("u9", "Ann"), Pair("u1", "")));
    EXPECT_THAT(usersOf(connection, "f1"), IsEmpty());
}

TEST_F(AHubConnection, EscapesTheIdOfAFamily) {
    const std::string odd = "a b/%2f?ü#1", up = "..";
    setFamilies({{{"id", odd}, {"users", {{{"id", "u1"}}}}}, {{"id", up}, {"users", {{{"id", "u2"}}}}}});
    const Connection connection = signedIn();
    EXPECT_THAT(usersOf(connection, odd), ElementsAre(Pair("u1", "")));
    EXPECT_EQ(requests().back(), "GET /v1/families/a%20b%2F%252f%3F%C3%BC%231/users");
    EXPECT_THAT(usersOf(connection, up), ElementsAre(Pair("u2", "")));
    EXPECT_EQ(requests().back(), "GET /v1/families/../users");
}

TEST_F(AHubConnection, ReturnsTheStatusForAnUnknownFamily) {
    const Connection connection = signedIn();
    usersOf(connection, "nobody", 404);
}

TEST_F(AHubConnection, WithoutASignInSendsNoRequest) {
    start();
    const Connection connection = openConnection();
    familiesOf(connection, KS_SERVER_ERROR_NOT_SIGNED_IN);
    usersOf(connection, "f", KS_SERVER_ERROR_NOT_SIGNED_IN);
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(AHubConnection, UsesOneSocketForManyRequests) {
    json families = json::array();
    for (int family = 0; family < 20; ++family) {
        json users = json::array();
        for (int user = 0; user < 10; ++user) {
            users.push_back({{"id", std::to_string(family * 10 + user)}, {"name", "somebody"}});
        }
        families.push_back({{"id", std::to_string(family)}, {"name", "family"}, {"users", users}});
    }
    setFamilies(families);
    const Connection connection = signedIn();
    std::size_t users = 0;
    for (const auto& [id, name] : familiesOf(connection)) {
        users += usersOf(connection, id).size();
    }
    EXPECT_EQ(users, 200U);
    EXPECT_EQ(requests().size(), 22U);
    EXPECT_EQ(sockets(), 1);
}

void expectRefused(const std::vector<std::function<int()>>& calls) {
    for (const auto& call : calls) {
        const auto log = logOf([&] { EXPECT_EQ(call(), KS_SERVER_ERROR_INVALID_PARAMETER); });
        EXPECT_THAT(log, ElementsAre(HasSubstr(": an argument is missing")));
    }
}

TEST(ACallWithoutAHandle, IsRefusedWithOneLogLine) {
    GSList* list = nullptr;
    expectRefused({
        [] { return ks_server_create(nullptr); },
        [] { return ks_server_destroy(nullptr); },
        [] { return ks_server_sa_account_set(nullptr, "g", "t", "c", "http://h"); },
        [&] { return ks_server_profile_families_get(nullptr, &list); },
        [&] { return ks_server_profile_families_family_users_get(nullptr, "f", &list); },
    });
}

TEST(ACallWithoutAnArgument, IsRefusedWithOneLogLine) {
    const Connection connection = openConnection();
    ks_server_h server = connection.get();
    GSList* list = nullptr;
    const char uri[] = "http://127.0.0.1";
    expectRefused({
        [&] { return ks_server_sa_account_set(server, nullptr, "token", "client", uri); },
        [&] { return ks_server_sa_account_set(server, "guid", nullptr, "client", uri); },
        [&] { return ks_server_sa_account_set(server, "guid", "token", nullptr, uri); },
        [&] { return ks_server_sa_account_set(server, "guid", "token", "client", nullptr); },
        [&] { return ks_server_profile_families_get(server, nullptr); },
        [&] { return ks_server_profile_families_family_users_get(server, "f", nullptr); },
        [&] { return ks_server_profile_families_family_users_get(server, nullptr, &list); },
        [&] { return ks_server_profile_families_family_users_get(server, "", &list); },
    });
}

}  // namespace

}  // namespace hub_test
