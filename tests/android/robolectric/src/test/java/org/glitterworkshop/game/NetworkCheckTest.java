// The network check the game asks before it offers what needs the internet: true only for an active
// network that reaches the internet as the system has validated; false on any doubt.
package org.glitterworkshop.game;

import static org.junit.Assert.assertEquals;
import static org.robolectric.Shadows.shadowOf;

import android.content.Context;
import android.net.ConnectivityManager;
import android.net.Network;
import android.net.NetworkCapabilities;
import org.junit.After;
import org.junit.Before;
import org.junit.Test;
import org.junit.runner.RunWith;
import org.robolectric.Robolectric;
import org.robolectric.RobolectricTestRunner;
import org.robolectric.android.controller.ActivityController;
import org.robolectric.annotation.Config;
import org.robolectric.annotation.Implementation;
import org.robolectric.annotation.Implements;
import org.robolectric.shadows.ShadowConnectivityManager;
import org.robolectric.shadows.ShadowNetworkCapabilities;

@RunWith(RobolectricTestRunner.class)
@Config(sdk = {23, 28, 36}, shadows = NetworkCheckTest.FailingConnectivity.class)
public class NetworkCheckTest {
    // What the connectivity service throws when asked, if anything: a missing ACCESS_NETWORK_STATE
    // permission is a SecurityException.
    static RuntimeException failure;

    @Implements(ConnectivityManager.class)
    public static class FailingConnectivity extends ShadowConnectivityManager {
        @Implementation
        @Override
        protected Network getActiveNetwork() {
            if (failure != null) throw failure;
            return super.getActiveNetwork();
        }
    }

    private ActivityController<AppActivity> controller;
    private ConnectivityManager connectivity;

    @Before
    public void start() {
        TestState.reset();
        failure = null;
        controller = Robolectric.buildActivity(AppActivity.class).setup();
        connectivity = (ConnectivityManager) controller.get().getSystemService(Context.CONNECTIVITY_SERVICE);
    }

    @After
    public void stop() {
        controller.pause().stop().destroy();
    }

    private void activeNetworkCan(int... capabilities) {
        NetworkCapabilities caps = ShadowNetworkCapabilities.newInstance();
        for (int c : capabilities) shadowOf(caps).addCapability(c);
        shadowOf(connectivity).setNetworkCapabilities(connectivity.getActiveNetwork(), caps);
    }

    @Test
    public void onlyAValidatedInternetNetworkCounts() {
        activeNetworkCan(NetworkCapabilities.NET_CAPABILITY_INTERNET, NetworkCapabilities.NET_CAPABILITY_VALIDATED);
        assertEquals(true, AppActivity.NetworkisConnected());
        activeNetworkCan(NetworkCapabilities.NET_CAPABILITY_INTERNET);
        assertEquals(false, AppActivity.NetworkisConnected());
        activeNetworkCan(NetworkCapabilities.NET_CAPABILITY_VALIDATED);
        assertEquals(false, AppActivity.NetworkisConnected());
    }

    @Test
    public void noActiveNetworkIsNoInternet() {
        shadowOf(connectivity).setDefaultNetworkActive(false);
        assertEquals(false, AppActivity.NetworkisConnected());
    }

    @Test
    public void withoutThePermissionOrOnAFailureTheAnswerIsNo() {
        activeNetworkCan(NetworkCapabilities.NET_CAPABILITY_INTERNET, NetworkCapabilities.NET_CAPABILITY_VALIDATED);
        for (RuntimeException e : new RuntimeException[] {
                new SecurityException("ACCESS_NETWORK_STATE"), new IllegalStateException("service died")}) {
            failure = e;
            assertEquals(e.getMessage(), false, AppActivity.NetworkisConnected());
        }
    }
}
