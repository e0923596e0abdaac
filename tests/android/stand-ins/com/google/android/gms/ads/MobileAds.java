// Stand-in for the Google Mobile Ads SDK (play-services-ads 24.4.0), which Google publishes only on its
// own repository, out of reach of this build: the signatures the app uses, as in the SDK's reference;
// it keeps the request configuration as the SDK does and starts nothing (tests shadow initialize).
package com.google.android.gms.ads;

public class MobileAds {
    private static RequestConfiguration configuration = new RequestConfiguration.Builder().build();

    public static void initialize(android.content.Context context, com.google.android.gms.ads.initialization.OnInitializationCompleteListener listener) {}
    public static RequestConfiguration getRequestConfiguration() { return configuration; }
    public static void setRequestConfiguration(RequestConfiguration requestConfiguration) { configuration = requestConfiguration; }
}
